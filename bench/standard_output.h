#pragma once

// The exit status once standard output is flushed: `status`, or 2 with the
// reason on standard error when anything written there was lost.
int CheckedExit(int status);
