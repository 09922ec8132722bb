/*
 * Builds the main window: a frameless window with a fixed light palette, the menus and the
 * controls placed in twips, and the black drawing surface with its inset and tag labels. Each
 * button and menu item is connected to its handler through a lambda that captures the window and
 * uses it as context. Keys typed into the velocity box are sent through the event filter to
 * Text1_KeyPress, which may keep, replace or drop them. The destructor deletes the windows that
 * have no parent.
 */
#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "PlanetCatalogue.h"
#include "frmSplash.h"
#include "toolkit/Controls.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Fonts.h"
#include "toolkit/MenuBarKeys.h"
#include "toolkit/Palette.h"
#include "toolkit/Twips.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QColor kWindowBack(224, 224, 224);
const QColor kTagText(192, 255, 255);

// The palette alone does not paint the label's back; autofill makes it opaque in that colour
// instead of showing its parent through it.
void paintLabel(QLabel* label, const QColor& text, const QColor& back)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, back);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// A label that lives on a drawing surface and takes its place in the surface's units.
QLabel* makeSurfaceLabel(DrawingSurface* surface, const QString& name, double left, double top, double width,
                         double height, const QFont& font, const QColor& text)
{
    // Parented to the surface, so it moves with the surface and is deleted with it.
    auto* label = new QLabel(surface);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // The black back matches the surface's own back colour, so a tag reads as text on the drawing.
    paintLabel(label, text, Qt::black);
    twips::setSize(label, width, height);
    surface->placeChild(label, left, top);
    // Hidden at first; the planet choice, the observer choice or the scale shows each one when it
    // is needed.
    label->hide();
    return label;
}

} // namespace

// The toolkit is held by reference, so it has to outlive the window.
Form1::Form1(Toolkit& toolkit) : toolkit_(toolkit)
{
    setObjectName(QStringLiteral("Form1"));
    // No title text and no close box: "QUIT" is the way out.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString());
    // The fixed back colour comes with the light colours that belong with it, whatever the desktop's.
    QPalette palette = standardLightPalette();
    palette.setColor(QPalette::Window, kWindowBack);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(arialFont(12, true));
    createMenus();
    createControls();
    // DrawSystem stores at most kMaxTrailPoints samples per body and rebuilds this buffer once per
    // body, so after this reserve it never has to grow.
    trailBuffer_.reserve(kMaxTrailPoints);
    // Only a starting size; Form_Load later stretches the window to the whole screen.
    twips::setSize(this, 11880, 8490);
}

Form1::~Form1()
{
    // The other windows have no parent; they go with the main window.
    delete form2_.data();
    // Each QPointer is null once its window has closed and deleted itself, so these deletes then
    // do nothing.
    delete form3_.data();
    delete frmSplash.data();
}

void Form1::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    Frame2 = makeFrame(client, QStringLiteral("Frame2"), QString(), 120, 120, 3255, 1215);
    Command1 = makeButton(Frame2, QStringLiteral("Command1"), QStringLiteral("RUN"), 240, 240, 1335, 375);
    // RUN stays disabled until a planet or the Earth-Moon mode is chosen; both handlers enable it.
    Command1->setEnabled(false);
    Command2 = makeButton(Frame2, QStringLiteral("Command2"), QStringLiteral("STOP"), 1560, 240, 1335, 375);
    Command3 = makeButton(Frame2, QStringLiteral("Command3"), QStringLiteral("QUIT"), 240, 600, 1335, 375);
    Command4 = makeButton(Frame2, QStringLiteral("Command4"), QStringLiteral("RESET"), 1560, 600, 1335, 375);

    Frame4 = makeFrame(client, QStringLiteral("Frame4"), QStringLiteral("New Velocity"), 120, 1440, 3255, 2055);
    Label6 = makeLabel(Frame4, QStringLiteral("Label6"), QString(), 240, 480, 2655, 375);
    Label6->setFont(arialFont(14.25, true));
    Text1 = new QLineEdit(Frame4);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::setRect(Text1, 240, 960, 1575, 495);
    // Lets eventFilter see this box's key presses before the box handles them.
    Text1->installEventFilter(this);
    Label5 = makeLabel(Frame4, QStringLiteral("Label5"), QStringLiteral("km/s"), 2040, 1080, 855, 375);
    Command5 = makeButton(Frame4, QStringLiteral("Command5"), QStringLiteral("ENTER"), 1800, 1560, 1215, 375);
    Command5->setEnabled(false);

    Frame1 = makeFrame(client, QStringLiteral("Frame1"), QStringLiteral("Time [days]"), 120, 3600, 3255, 1095);
    Label3 = makeLabel(Frame1, QStringLiteral("Label3"), QString(), 240, 360, 2775, 495);
    Label3->setFont(arialFont(20.25, true));

    Frame3 = makeFrame(client, QStringLiteral("Frame3"), QStringLiteral("Period  [days]"), 120, 4800, 3255, 1815);
    Label7 = makeLabel(Frame3, QStringLiteral("Label7"), QString(), 240, 480, 2775, 375);
    Label7->setFont(arialFont(14.25, true));
    Label4 = makeLabel(Frame3, QStringLiteral("Label4"), QString(), 240, 960, 2775, 495);
    Label4->setFont(arialFont(20.25, true));

    Frame5 = makeFrame(client, QStringLiteral("Frame5"), QStringLiteral("Radiation Temperature"), 120, 6720, 3255, 1695);
    Label8 = makeLabel(Frame5, QStringLiteral("Label8"), QString(), 240, 360, 2655, 255);
    Label9 = makeLabel(Frame5, QStringLiteral("Label9"), QStringLiteral("Max"), 240, 840, 855, 255);
    Label12 = makeLabel(Frame5, QStringLiteral("Label12"), QString(), 960, 840, 1095, 255);
    Label10 = makeLabel(Frame5, QStringLiteral("Label10"), QStringLiteral("Min"), 240, 1200, 615, 255);
    Label13 = makeLabel(Frame5, QStringLiteral("Label13"), QString(), 960, 1200, 1095, 255);
    Label11 = makeLabel(Frame5, QStringLiteral("Label11"), QString(), 2520, 1080, 495, 255);
    // The readouts that runs change: opaque, a new value repaints the readout alone and not
    // its frame and the window behind it, which a run would otherwise do at every redraw.
    for (QLabel* readout : {Label3, Label4, Label12, Label13})
        fillWithBackdrop(readout);

    Picture1 = new DrawingSurface(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A square of 8000 twips. Form_Load enlarges it to the screen height less 1000 when that is
    // larger.
    twips::setRect(Picture1, 3600, 120, 8000, 8000);
    Picture1->setBackColor(Qt::black);
    Picture1->setFillColor(QColor(255, 0, 0));

    // The inset is a child of the main surface. Placed at top 6000 with a height of 2000, its
    // bottom lines up with the main surface's 8000-twip bottom edge. Form_Load places it again
    // after resizing.
    Picture2 = new DrawingSurface(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    twips::setSize(Picture2, 2000, 2000);
    Picture1->placeChild(Picture2, 0, 6000);
    Picture2->setBackColor(Qt::black);
    // Stays hidden until an observer other than the Sun is chosen.
    Picture2->hide();

    // Tags 0 to 8 match the catalogue rows, so MyPlanet_Click can show the tag with the planet's
    // own index. Label2[8] is also the tag that the Earth-Moon run sets to "Earth-Moon".
    for (int i = 0; i <= 8; ++i)
        Label2[i] = makeSurfaceLabel(Picture1, QStringLiteral("Label2(%1)").arg(i), 0, 0, 2775, 615, arialFont(20.25, true),
                                     kTagText);
    Label2[8]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The inset's caption. Form_Load sets its top to the inset's top less its own height, so it
    // sits just above the inset.
    Label2[9] = makeSurfaceLabel(Picture1, QStringLiteral("Label2(9)"), 0, 5760, 2295, 255, arialFont(12, true), kTagText);
    // The scale readout. SetScale fills it and moves it to the top of the surface.
    Label1 = makeSurfaceLabel(Picture1, QStringLiteral("Label1"), 0, 3600, 1575, 255, arialFont(9.75, false), Qt::white);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void Form1::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    ThePlanets = bar->addMenu(QStringLiteral("The Planets"));
    ThePlanets->setObjectName(QStringLiteral("ThePlanets"));
    // MyPlanet and the catalogue both have nine entries, so k serves as the catalogue row and as
    // the Index that MyPlanet_Click checks.
    for (std::size_t k = 0; k < MyPlanet.size(); ++k) {
        QAction* item = ThePlanets->addAction(QString::fromLatin1(kPlanetCatalogue[k].caption));
        item->setObjectName(QStringLiteral("MyPlanet(%1)").arg(k));
        connect(item, &QAction::triggered, this, [this, k] { MyPlanet_Click(std::int16_t(k)); });
        MyPlanet[k] = item;
    }

    RefSyst = bar->addMenu(QStringLiteral("The Observer"));
    RefSyst->setObjectName(QStringLiteral("RefSyst"));
    // Item i gets the index i + 10, so the indices run from 10 to 19, the range Origin_Click
    // accepts. Item 0 is the Sun; item i is catalogue row i - 1, which observerSlot recovers as
    // Index - 11. All of them start disabled, and MyPlanet_Click enables the Sun and the chosen
    // planet.
    for (std::size_t i = 0; i < Origin.size(); ++i) {
        const int index = int(i) + 10;
        const QString caption =
            i == 0 ? QStringLiteral("Sun") : QString::fromLatin1(kPlanetCatalogue[i - 1].caption);
        QAction* item = RefSyst->addAction(caption);
        item->setObjectName(QStringLiteral("Origin(%1)").arg(index));
        item->setEnabled(false);
        connect(item, &QAction::triggered, this, [this, index] { Origin_Click(std::int16_t(index)); });
        Origin[i] = item;
    }

    EarthMoon = bar->addAction(QStringLiteral("Earth-Moon"));
    EarthMoon->setObjectName(QStringLiteral("EarthMoon"));
    // The index 20 here and 21 below are ignored by their handlers.
    connect(EarthMoon, &QAction::triggered, this, [this] { EarthMoon_Click(20); });

    Info = bar->addAction(QStringLiteral("Info"));
    Info->setObjectName(QStringLiteral("Info"));
    connect(Info, &QAction::triggered, this, [this] { Info_Click(21); });

    reachMenuBarFromKeyboard(bar);
}

// Only key presses in the velocity box are filtered; everything else goes to the base class.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Every key that delivers a character passes through the handler first. Tab moves the
        // focus and Delete edits; neither types a character.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
            return QMainWindow::eventFilter(watched, event);
        QString text = key->text();
        // Backspace can arrive with no text, so code 8 is supplied and the handler still sees it.
        if (text.isEmpty() && key->key() == Qt::Key_Backspace)
            text = QString(QChar(8));
        if (text.size() == 1) {
            // A character above 0x7fff would turn negative in 16 bits, so it is passed as 0. Text
            // longer than one character skips the handler and is typed unchanged.
            std::int16_t code = std::int16_t(text.at(0).unicode() > 0x7fff ? 0 : text.at(0).unicode());
            const std::int16_t typed = code;
            Text1_KeyPress(code);
            // If the handler leaves the code alone, the key goes on to the box and types normally.
            // If it sets the code to 0, the key is dropped. Any other new code is inserted in
            // place of the typed character, for example 97 changed to 65 types "A" for "a".
            if (code != typed) {
                // The handler replaced the character: the box takes the replacement instead.
                if (code != 0)
                    Text1->insert(QString(QChar(char16_t(code))));
                return true;
            }
        }
    }
    // Keys the handler left unchanged reach the box here.
    return QMainWindow::eventFilter(watched, event);
}
