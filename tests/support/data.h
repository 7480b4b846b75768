#pragma once
// A calendar date in a test's rows, written as the year, month and day it names.

#include "shell/db/datetime.h"

namespace kavro::test {

inline db::Date data(int ano, int mes, int dia) {
    return db::Date{ano, mes, dia};
}

} // namespace kavro::test
