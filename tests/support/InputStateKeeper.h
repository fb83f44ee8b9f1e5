#pragma once

#include <QPoint>
#include <gtest/gtest.h>

// Gives every test the keyboard and mouse as the test before it found them. Qt's test input leaves
// state behind in the application: a key or click with Ctrl or Shift leaves the modifier held in
// Qt's modifier state (its last release carries the modifier), a press without its release leaves
// the button held for the next move, and a move leaves the cursor where a later test's first move
// to the same point would no longer move it. Each test's state is put back once its fixture is gone.
class InputStateKeeper : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    QPoint m_cursor;
};
