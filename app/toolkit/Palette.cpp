/*
 * Builds a palette from a fixed table of role colours. Each entry gives one colour for the active
 * and inactive groups and another for the disabled group, and standardLightPalette copies every
 * entry into a default-constructed QPalette.
 */
#include "Palette.h"

namespace {

// Qt's own light palette (that of its Fusion style), for the active and inactive states and
// for disabled controls.
struct RoleColours {
    QPalette::ColorRole role;
    // Used for both the Active and Inactive groups, so a window's colours do not change when it
    // loses focus.
    QRgb normal;
    QRgb disabled;
};

// PlaceholderText is the only entry with an alpha below 255 (half-transparent black), which is why
// every colour goes through QColor::fromRgba. The Accent role exists only from Qt 6.6, hence the
// version check.
constexpr RoleColours kLight[] = {
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Button, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(239, 239, 239)},
    {QPalette::Window, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::NoRole, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, qRgba(0, 0, 0, 128), qRgba(0, 0, 0, 128)},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, qRgb(48, 140, 198), qRgb(145, 145, 145)},
#endif
};

} // namespace

QPalette standardLightPalette()
{
    QPalette palette;
    for (const RoleColours& c : kLight) {
        palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.normal));
        palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.normal));
        // Disabled text roles turn grey: WindowText goes from 0,0,0 to 190,190,190.
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return palette;
}
