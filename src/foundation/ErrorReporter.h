#pragma once

#include "RuntimeError.h"

#include <QString>

// The reporter that every class of the foundation, controls and ticket libraries carries;
// the class text is the middle part of the box title.
namespace ErrorReporter {

// A warning box with the message; the title is the application title, the class text and the procedure.
// The empty message shows the critical form of the error being handled instead.
void ShowError(const QString& classText, const QString& procName, const QString& message);

// A critical box with the caught error's description and number; the title starts with its source.
void ShowError(const QString& classText, const QString& procName, const RuntimeError& error);

// The same as ShowError with "Initialize Err".
void ShowInitializeError(const QString& classText, const QString& procName);

// The error being handled, reported in its critical form; call only inside a catch block.
void ShowCurrentError(const QString& classText, const QString& procName);

}
