#pragma once

// The program speaks Japanese whatever locale it runs under: numbers, dates, sizes and the names of file
// types are written as its users write them.
class ProgramLocale {
public:
    // Before any widget is made, so none takes another language first.
    static void Apply();
};
