#pragma once

#include "Form1.h"
#include "ScriptedToolkit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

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
