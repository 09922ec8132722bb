/*
 * Keeps a label's caption in a dynamic property, so reading it back returns its carriage returns
 * while the screen shows line feeds.
 */
#include "Captions.h"

#include <QLabel>
#include <QVariant>

namespace captions {

namespace {
constexpr const char* kCaption = "caption";
}

void set(QLabel* label, const QString& caption)
{
    label->setProperty(kCaption, caption);
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(shown);
}

QString of(const QLabel* label)
{
    const QVariant v = label->property(kCaption);
    // A label never given a caption through set has no property, so its shown text stands in.
    return v.isValid() ? v.toString() : label->text();
}

} // namespace captions
