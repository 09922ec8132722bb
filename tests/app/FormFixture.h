#pragma once

#include "Form1.h"
#include "ScriptedToolkit.h"
#include "toolkit/DrawingSurface.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The scene's colours as a test expects to see them on a surface's backing image.
namespace scenecolour {
inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kGrey = qRgb(100, 100, 100);
inline const QRgb kRed = qRgb(255, 0, 0);
inline const QRgb kLightBlue = qRgb(0, 200, 255);
inline const QRgb kYellow = qRgb(255, 255, 0);
} // namespace scenecolour

// The colour of the pixel that holds a point given in the surface's user coordinates.
inline QRgb colourAt(const DrawingSurface* surface, double x, double y)
{
    const QPointF p = surface->toPixels(x, y);
    return surface->image().pixel(int(std::floor(p.x())), int(std::floor(p.y())));
}

// The main window after its start-up, on a scripted desktop of 1024 x 768 pixels.
class FormFixture : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(QSizeF screenTwips = {15360, 11520})
    {
        kit.screen = screenTwips;
        form = std::make_unique<Form1>(kit);
        form->Form_Load();
    }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
        return found;
    }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QAction* item(const QString& name) const { return control<QAction>(name); }
    QLineEdit* text1() const { return control<QLineEdit>(QStringLiteral("Text1")); }

    // A window that is not a child of the main window (the planet card, the information window).
    static QWidget* window(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }

    ScriptedToolkit kit;
    std::unique_ptr<Form1> form;
};
