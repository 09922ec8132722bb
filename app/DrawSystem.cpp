// Redrawing the scene from the simulation state, with the trail samples.
#include "Form1.h"

#include "Scene.h"
#include "toolkit/DrawingSurface.h"

#include <QLabel>

#include <algorithm>

void Form1::DrawSystem()
{
    const DrawingSurface::Batch mainSurface(*Picture1);
    const DrawingSurface::Batch inset(*Picture2);
    Picture1->clear();
    scene::drawAxisCross(*Picture1, HalfWidth1);
    Picture1->setFillColor(scene::kRed);
    Picture2->setFillColor(scene::kRed);
    if (EarthMoonMode == kFalse)
        Picture1->circle(XSun, YSun, BodyRadius, scene::kRed);
    Picture1->setFillColor(scene::kLightBlue);
    if (ObserverName == QStringLiteral("Sun")) {
        Picture2->hide();
        Label2[9]->hide();
    }

    bool storesSample = false;
    if (NBodies >= 1 && RedrawCount % 40 == 0) {
        RedrawCount = 0;
        if (TrailCount < kMaxTrailPoints) {
            ++TrailCount;
            storesSample = true;
        }
    }

    // The inset is cleared before each body's point, so it keeps the last drawn point alone.
    // When the observer is the last body, that point would be the observer itself, fixed at
    // the centre; the last other body is drawn instead, so the inset shows what the observer sees.
    const int bodies = std::min<int>(NBodies, kMaxBodies);
    int insetBody = bodies - 1;
    if (insetBody == Observer && bodies > 1)
        insetBody = bodies - 2;

    for (int i = 0; i < bodies; ++i) {
        const double XDraw = XBody[i] * Scale1;
        const double YDraw = YBody[i] * Scale1;
        Picture1->circle(XDraw, YDraw, BodyRadius / 2, scene::kLightBlue);
        if (i == insetBody) {
            const double XInset = (XBody[i] - XBody[Observer]) * Scale2;
            const double YInset = (YBody[i] - YBody[Observer]) * Scale2;
            Picture2->clear();
            Picture2->setPenWidth(5);
            Picture2->point(XInset, YInset, scene::kLightBlue);
        }
        if (storesSample) {
            TrailX[i][TrailCount] = float(XDraw);
            TrailY[i][TrailCount] = float(YDraw);
        }
    }

    for (int i = 0; i < bodies; ++i) {
        trailBuffer_.clear();
        for (int k = 1; k <= TrailCount; ++k)
            trailBuffer_.emplace_back(TrailX[i][k], TrailY[i][k]);
        Picture1->points(trailBuffer_, scene::kYellow);
    }
}
