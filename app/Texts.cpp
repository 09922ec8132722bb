/*
 * Builds the two fixed texts that are put together at run time rather than held as constants: the
 * temperature unit from two character codes, and the help text from string literals joined by a
 * paragraph break.
 */
#include "Texts.h"

#include "toolkit/NumberText.h"

namespace texts {

QString degreesCelsius()
{
    return numtext::characterOf(176) + numtext::characterOf(67);
}

QString helpText()
{
    // The break is made once and placed between every paragraph, so a change here changes every
    // gap in the information window.
    const QString breakLine = numtext::characterOf(13) + numtext::characterOf(13);
    // The pieces within a paragraph are joined with nothing between them, so each piece that
    // continues a sentence must end with its own space.
    return QStringLiteral("You have to select at least one planet or the Earth-Moon system") + breakLine +
           QStringLiteral("It is possible to run several planets at a time. However, the accuracy of the orbit ") +
           QStringLiteral("is best for the first selected planet. That means, if you select Jupiter first and then Earth, ") +
           QStringLiteral("the precision of the Earth orbit will become very poor.") + breakLine +
           QStringLiteral("You may study the effect of the initial velocity of a planet on the form of its orbit. If the planet comes too ") +
           QStringLiteral("close to the Sun, the acceleration increases and the computed ") +
           QStringLiteral("orbit may become unstable.") + breakLine +
           QStringLiteral("Normally the observer looks at the solar system from outside ") +
           QStringLiteral("but you can also put the observer on one of the selected planets. This allows you ") +
           QStringLiteral("to make the retrograde motion of the other planet visible. Only two planets may be selected in this case; ") +
           QStringLiteral("see the image in the lower left corner.") + breakLine +
           QStringLiteral("Finally, the Moon-Earth system shows that the Earth as well ") +
           QStringLiteral("as the Moon move around a common center, their center of mass.");
}

} // namespace texts
