// Choosing a planet from the menu "The Planets".
#include "Form1.h"

#include "Form2.h"
#include "PlanetCatalogue.h"
#include "Texts.h"
#include "WholeNumbers.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/NumberText.h"
#include "toolkit/Toolkit.h"
#include "toolkit/Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Form1::MyPlanet_Click(std::int16_t Index)
{
    if (Index < 0 || Index >= std::int16_t(kPlanetCatalogue.size()))
        return;
    const int n = NBodies;
    if (n >= kMaxBodies) {
        // Every body slot is taken: say so and leave the simulation as it is.
        toolkit_.messageBox(texts::kNoFreeSlot, QString(), MessageIcon::None);
        return;
    }
    const PlanetRow& planet = kPlanetCatalogue[std::size_t(Index)];
    Form2& card = planetCard();

    Command1->setEnabled(true);
    EarthMoonMode = kFalse;
    Text1->clear();
    VXBody[n] = 0;
    YBody[n] = 0;
    MassSun = kMassSun;
    PlanetName = MyPlanet[std::size_t(Index)]->text();
    Origin[0]->setEnabled(true);
    Origin[std::size_t(Index) + 1]->setEnabled(true);
    // Earlier pictures stay visible beneath; the chosen planet's lies on top, beside its texts.
    card.Image1[std::size_t(Index)]->show();
    card.Image1[std::size_t(Index)]->raise();
    XBody[n] = planet.startDistanceKm;
    const double mass = planet.massKg;
    VYBody[n] = planet.startSpeedKmS;
    Diameter[n] = planet.diameterKm;
    bodyRow_[std::size_t(n)] = Index;

    QLabel* tag = Label2[std::size_t(Index)];
    Picture1->setChildLeft(tag, LabelLeft);
    tag->show();
    tag->setText(PlanetName);
    if (Label7->text().isEmpty())
        Label7->setText(PlanetName);
    if (Label8->text().isEmpty())
        Label8->setText(PlanetName);
    LabelLeft = wholenum::toInt16(LabelLeft + Picture1->userWidthOf(twips::width(Label2[0])));

    card.hide();
    Frame4->show();
    Text1->setFocus();

    card.Label1->setText(PlanetName);
    card.Label2[1]->setText(numtext::format(XBody[n], u"Scientific"));
    card.Label2[3]->setText(numtext::toText(VYBody[n]));
    card.Label4->setText(numtext::toText(mass));
    card.Label6->setText(numtext::toText(Diameter[n]));
    card.showOnTop();

    // The farthest body along +x is drawn half-way out to the right edge.
    double span = 0;
    for (int i = 0; i <= n; ++i)
        if (span < 2 * XBody[i])
            span = 2 * XBody[i];
    SetScale(span);
    BodyRadius = float(twips::width(Picture1) / 100);
    RedrawCount = 1;
    NBodies = std::int16_t(n + 1);
    DrawSystem();
}

Form2& Form1::planetCard()
{
    if (!form2_)
        form2_ = new Form2();
    return *form2_;
}
