#pragma once

#include <QString>

// The program's fixed texts.
namespace texts {

inline const QString kSelectPlanet = QStringLiteral("Select a Planet !");
inline const QString kBurnWarning = QStringLiteral("YOUR PLANET WILL BURN IN THE SUN!");
inline const QString kBurnTitle = QStringLiteral("WARNING");
inline const QString kCrashWarning = QStringLiteral("You crashed the planets !!");
// Shown when a planet is chosen while every body slot is taken.
inline const QString kNoFreeSlot =
    QStringLiteral("No more than 10 bodies can be simulated at a time. Press RESET to choose again.");
// Shown when the numbers of a run leave the range that arithmetic can hold.
inline const QString kArithmeticStop = QStringLiteral("The computation ran out of range, so the run has stopped.");

inline const QString kSplashCopyright = QStringLiteral("Copyright (C) 2026 Kosmadel");
inline const QString kSplashCompany = QStringLiteral("Kosmadel teaching software");

// The unit of the temperature readouts: the degree sign and "C".
QString degreesCelsius();

// The information window's text: paragraphs separated by two carriage returns.
QString helpText();

} // namespace texts
