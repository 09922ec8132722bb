#include "MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

// The program's style, but showing which item of the menu bar the keyboard is on: Fusion marks
// an item only while a menu is open, so with the keyboard on the menu bar and no menu open
// (after Alt, or after Escape has closed a menu) nothing would show where the keyboard is.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// What a tap of Alt does, then Down: the menu bar takes the keyboard, noting where the focus
// was so that it goes back there when the menus close, and opens its first menu with the
// first item highlighted. Pressed again while the menu bar has the keyboard, it lets it go.
void openFirstMenu(QMenuBar* bar)
{
    QWidget* window = bar->window();
    // Qt reads the modifiers of a key event for Alt itself as flipped by that key: built with
    // none, the press reads as Alt held, as a real press of Alt does.
    QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altPressed);
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altReleased);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &down);
}

} // namespace

void reachMenuBarFromKeyboard(QMenuBar* bar)
{
    auto* style = new KeyboardMenuBarStyle(QApplication::style()->name());
    style->setParent(bar);
    bar->setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { openFirstMenu(bar); });
}
