#pragma once

#include "SimulationState.h"

#include <QMainWindow>
#include <QPointF>
#include <QPointer>

#include <array>
#include <cstdint>
#include <vector>

class DrawingSurface;
class Form2;
class Form3;
class FrmSplash;
class QAction;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class Toolkit;

// The main window: its controls and menus, the simulation state and every handler that acts on
// that state. The state's members are used directly under their own names by all handlers.
class Form1 : public QMainWindow, public SimulationState {
public:
    // Runs nested inside one another no deeper than this; a further "RUN" click is ignored.
    static constexpr int kMaxRunDepth = 16;

    explicit Form1(Toolkit& toolkit);
    ~Form1() override;

    // The start-up: splash wait, then the window as large as the screen with its layout.
    void Form_Load();

    void DrawAxes();
    void SetScale(double span);
    void DrawSystem();

    // How many runs are active, one inside the other.
    int runDepth() const { return runDepth_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A desktop can ask the window to close although it has no close box; that ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenus();

    // Handlers, each connected to its control.
    void Command1_Click(); // RUN
    void Command2_Click(); // STOP
    void Command3_Click(); // QUIT
    void Command4_Click(); // RESET
    void Command5_Click(); // ENTER
    void Text1_KeyPress(std::int16_t& KeyAscii);
    void MyPlanet_Click(std::int16_t Index);
    void Origin_Click(std::int16_t Index);
    void EarthMoon_Click(std::int16_t Index);
    void Info_Click(std::int16_t Index);

    void PlanetMotion();
    void EarthMoonMotion();

    // Helpers of the Earth-Moon run, the observer choice and the reset.
    // The body slot that an item of "The Observer" stands for (index 10 to 19).
    std::int16_t observerSlot(std::int16_t Index) const;
    // Catalogue row of the planet in each body slot, -1 where the body is no catalogue planet
    // (the Moon) or the slot is free: the state itself keeps no such record.
    std::array<std::int16_t, kMaxBodies> bodyRow_ = emptyBodyRows();
    static constexpr std::array<std::int16_t, kMaxBodies> emptyBodyRows()
    {
        std::array<std::int16_t, kMaxBodies> rows{};
        rows.fill(-1);
        return rows;
    }

    void showSplash();
    void unloadSplash();
    Form2& planetCard();

    Toolkit& toolkit_;
    int runDepth_ = 0;
    std::vector<QPointF> trailBuffer_; // reused by every redraw, so drawing allocates nothing

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 10> Label2{};
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Text1 = nullptr;
    DrawingSurface* Picture1 = nullptr;
    DrawingSurface* Picture2 = nullptr;

    QMenu* ThePlanets = nullptr;
    std::array<QAction*, 9> MyPlanet{};
    QMenu* RefSyst = nullptr;
    std::array<QAction*, 10> Origin{}; // the items with the indices 10 to 19
    QAction* EarthMoon = nullptr;
    QAction* Info = nullptr;

    QPointer<FrmSplash> frmSplash;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
};
