#pragma once

// The series, reflex, help-self and stalemate genres, per genre: the genre
// corpus's problems (beside the established solver's mean time over the
// same problems) and generated ones, each solved whole with one table
// reused from problem to problem and given at most a time limit. One row
// per set: problems, solved, stopped at the limit, the moves the searches
// made (the signature), mean, median, p90 and max.
void PrintGenreRows();
