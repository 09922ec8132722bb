#pragma once

#include <QString>

class QLabel;

// A label's caption as the program sets it. Carriage returns start new lines on screen; the
// caption itself is kept as it was given.
namespace captions {
void set(QLabel* label, const QString& caption);
QString of(const QLabel* label);
} // namespace captions
