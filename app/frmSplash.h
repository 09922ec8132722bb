#pragma once

#include <QWidget>

class ClickableFrame;
class QLabel;

// The window that stands on the screen while the program starts. A key that delivers a
// character, or a click on its frame, unloads it; the start-up shows it again at once.
class FrmSplash : public QWidget {
public:
    FrmSplash();

    // "Version " and the three numbers joined by points, as plain decimal digits.
    static QString versionLine(int major, int minor, int revision);

    // Puts the window on the screen, centred and in front, when it is not there already.
    void showCentered();
    // Unloaded windows are hidden at once and replaced by a fresh one at the next show.
    bool isUnloaded() const { return unloaded_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void unload();

    ClickableFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblCompany = nullptr;
    bool unloaded_ = false;
};
