#pragma once

#include <QFont>

// The program's one typeface. Where Arial itself is missing, fontconfig gives a metric twin
// (Liberation Sans), so text takes the room the layout gives it.
inline QFont arialFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
