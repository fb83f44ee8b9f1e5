/*
 * Catches whatever leaves a handler during event delivery, reports it and lets the event loop
 * carry on.
 */
#include "Application.h"

#include "UnhandledError.h"

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        UnhandledError::Report();
        return true;
    }
}
