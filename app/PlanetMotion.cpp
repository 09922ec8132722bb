// "RUN", "STOP" and the planets run loop.
#include "Form1.h"

#include "AccMotion.h"
#include "ArithmeticError.h"
#include "Constants.h"
#include "Texts.h"
#include "toolkit/NumberText.h"
#include "toolkit/Toolkit.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Counts one more active run for as long as it lives, however the run is left.
class RunLevel {
public:
    explicit RunLevel(int& depth) : depth_(depth) { ++depth_; }
    ~RunLevel() { --depth_; }
    RunLevel(const RunLevel&) = delete;
    RunLevel& operator=(const RunLevel&) = delete;

private:
    int& depth_;
};

// One step turns body 0 by about this angle about the Sun, radians.
constexpr double kStepAngle = 1.75e-4;

// The time step of a pass, in whole seconds, from body 0's present state: the inverse of its
// angular speed about the Sun times kStepAngle.
double timeStep(double x, double y, double vx, double vy, double massSun)
{
    const double r2 = x * x + y * y;
    const double divisor = std::abs(x * vy - y * vx);
    if (divisor != 0) {
        const double dt = std::floor(kStepAngle * r2 / divisor);
        if (std::isfinite(dt))
            return dt;
    }
    // No angular momentum (a planet dropped from rest falls straight in): take the step that
    // would turn a circular orbit at the same distance by the same angle.
    const double r = std::sqrt(r2);
    return std::floor(kStepAngle * std::sqrt(r * r * r / (kosmadel::G * massSun)));
}

// Radiation temperature at a distance of d km from the Sun, degrees Celsius.
double temperature(double d)
{
    return 1.53e8 / std::sqrt(1000 * d) - 273;
}

constexpr double kBurnTemperature = 1200;

// Whether every body's drawing position fits the single-precision trail store.
bool fitsTheDrawing(const SimulationState& s, int bodies)
{
    const double scale = s.Scale1;
    for (int i = 0; i < bodies; ++i)
        if (!(std::abs(s.XBody[i] * scale) <= FLT_MAX && std::abs(s.YBody[i] * scale) <= FLT_MAX))
            return false;
    return true;
}

[[noreturn]] void outOfRange()
{
    throw ArithmeticError(ArithmeticError::Kind::Overflow, "PlanetMotion");
}

} // namespace

void Form1::Command1_Click()
{
    // Each click during a run starts one more run inside it, up to a limit.
    if (runDepth_ >= kMaxRunDepth)
        return;
    const RunLevel level(runDepth_);

    if (EarthMoonMode != kFalse) {
        EarthMoonMotion();
    } else {
        if (PlanetName.isEmpty()) {
            toolkit_.messageBox(texts::kSelectPlanet, QString(), MessageIcon::None);
            return;
        }
        Label1->hide();
        Command2->setFocus();
        PlanetMotion();
    }
    Label1->show();
    Command1->setEnabled(false);
}

void Form1::Command2_Click()
{
    StopFlag = kTrue;
    Command4->setFocus();
}

void Form1::PlanetMotion()
{
    StopFlag = kFalse;
    if (NBodies <= 0) {
        toolkit_.messageBox(texts::kSelectPlanet, QString(), MessageIcon::None);
        return;
    }

    const int last = std::min<int>(NBodies, kMaxBodies) - 1;
    // Seconds in which the last body moves 15 drawing units. A zero speed or scale gives no
    // finite interval; then the scene is redrawn after every pass, as for a negative one.
    double RedrawInterval = std::floor(15 / double(Scale1) / VYBody[last]);
    if (!std::isfinite(RedrawInterval))
        RedrawInterval = -1;
    bool PeriodShown = false;
    double ElapsedTime = 0;
    double SinceDraw = 0;
    RedrawCount = 0;
    TrailCount = 0;
    double DistMin = std::abs(XBody[0]);
    double DistMax = DistMin;
    std::optional<AccMotion> motion; // made when the run first asks for a pull

    bool ranOutOfRange = false;
    try {
        for (;;) {
            toolkit_.processEvents();
            if (StopFlag != kFalse)
                return;

            const double dt = timeStep(XBody[0], YBody[0], VXBody[0], VYBody[0], MassSun);
            SinceDraw += dt;
            ElapsedTime += dt;
            if (!std::isfinite(ElapsedTime))
                outOfRange();

            const int bodies = std::clamp<int>(NBodies, 0, kMaxBodies);
            for (int i = 0; i < bodies; ++i) {
                const AccMotion& m = motion ? *motion : motion.emplace();
                double X1 = 0, Y1 = 0, VX1 = 0, VY1 = 0;
                const double acx = m.axGravity(XBody[i], YBody[i], MassSun);
                const double acy = m.ayGravity(XBody[i], YBody[i], MassSun);
                m.MotionPredCorr(XBody[i], YBody[i], X1, Y1, VXBody[i], VYBody[i], VX1, VY1, acx, acy, dt);
                const double acxPred = m.axGravity(X1, Y1, MassSun);
                const double acyPred = m.ayGravity(X1, Y1, MassSun);
                const double acxMean = (acx + acxPred) / 2;
                const double acyMean = (acy + acyPred) / 2;
                m.MotionPredCorr(XBody[i], YBody[i], X1, Y1, VXBody[i], VYBody[i], VX1, VY1, acxMean, acyMean, dt);

                if (i == 0 && !PeriodShown && YBody[0] < 0 && Y1 > 0) {
                    PeriodShown = true;
                    Label4->setText(numtext::format(ElapsedTime / 86400, u"0.0"));
                    Label12->setText(numtext::format(temperature(DistMin), u"0.0"));
                    Label13->setText(numtext::format(temperature(DistMax), u"0.0"));
                }

                XBody[i] = X1;
                YBody[i] = Y1;
                VXBody[i] = VX1;
                VYBody[i] = VY1;

                if (i == 0) {
                    const double d = std::sqrt(XBody[0] * XBody[0] + YBody[0] * YBody[0]);
                    if (temperature(d) > kBurnTemperature) {
                        toolkit_.messageBox(texts::kBurnWarning, texts::kBurnTitle, MessageIcon::Error);
                        return;
                    }
                    if (d < DistMin)
                        DistMin = d;
                    if (d > DistMax)
                        DistMax = d;
                }
            }

            if (NBodies >= 2) {
                const double dx = XBody[0] - XBody[1];
                const double dy = YBody[0] - YBody[1];
                if (std::sqrt(dx * dx + dy * dy) <= 2 * (double(Diameter[0]) + double(Diameter[1]))) {
                    toolkit_.messageBox(texts::kCrashWarning, QString(), MessageIcon::Error);
                    return;
                }
            }

            if (SinceDraw > RedrawInterval) {
                // A body so far out that its drawing position has no single-precision value
                // could not be stored as a trail point.
                if (!fitsTheDrawing(*this, bodies))
                    outOfRange();
                DrawSystem();
                Label3->setText(numtext::format(ElapsedTime / 86400, u"0.0"));
                SinceDraw = 0;
                // Only the remainder by 40 matters; an endless run must not overflow the count.
                RedrawCount = RedrawCount < std::numeric_limits<std::int32_t>::max() ? RedrawCount + 1
                                                                                     : RedrawCount % 40 + 1;
            }
        }
    } catch (const ArithmeticError&) {
        // The failed step wrote nothing into the state, so the bodies keep their last finite values.
        ranOutOfRange = true;
    }
    if (ranOutOfRange)
        toolkit_.messageBox(texts::kArithmeticStop, QString(), MessageIcon::Error);
}
