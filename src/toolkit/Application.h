#pragma once

#include <QApplication>

// The program's application object. Qt's event dispatch cannot carry exceptions, so an error that
// a handler lets escape ends at the event that raised it, with a critical box, instead of ending the program.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
