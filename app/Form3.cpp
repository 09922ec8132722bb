/*
 * Builds the information window, a single word-wrapped label that Info_Click fills with the help
 * text.
 */
#include "Form3.h"

#include "toolkit/Controls.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QLabel>

Form3::Form3()
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("INFO"));
    setAttribute(Qt::WA_DeleteOnClose);
    twips::setSize(this, 9660, 5655);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QString(), 240, 120, 9255, 5295);
    Label1->setFont(arialFont(12, true));
    // Word wrap keeps the long help text inside the fixed label width.
    Label1->setWordWrap(true);
}
