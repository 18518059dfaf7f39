#pragma once

#include <QJsonObject>
#include <string>

// The object as one line of JSON Lines, with its line break. Besides the
// controls that every JSON writer escapes, DEL and the C1 controls are
// written \u007f and \u0080..\u009f, so that no string sends a control
// sequence to a terminal.
std::string JsonLine(const QJsonObject& object);
