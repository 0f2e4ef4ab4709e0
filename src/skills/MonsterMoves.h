#pragma once

#include <memory>

class Effect_Skill;
class FrameImage;
class MainObject;
class mGraphics;

// The small moves the ordinary monsters' attacks share: a step ahead, a spray of hits
// round the target point, the weapon thrown and caught again, and the usual drawing.
namespace monstermoves {

// Present on the map and not dying.
bool alive(const std::shared_ptr<MainObject>& o);
// The effect's point moved d pixels the way it faces.
void forward(Effect_Skill& e, int d);
// Impact kind/0 at (x, y) moved by two independent random non-zero offsets of up to 14.
void scatter(const Effect_Skill& e, int kind, int x, int y);
// A scatter at the target point.
void scatterAtAim(const Effect_Skill& e, int kind);
// Impact kind/0 at the target point moved by random non-zero offsets of up to 4 across and
// up to 9 up or down.
void nearAim(const Effect_Skill& e, int kind);
// The attacker's weapon drawn again (only while it lives), or taken away until the end.
void arm(Effect_Skill& e);
void disarm(Effect_Skill& e);
// The effect sent from its point toward the target point at vMax pixels a tick.
void flyToAim(Effect_Skill& e);
// Frame n of the sheet, wrapped to its frame count.
int wrapped(const FrameImage& sheet, int n);
// The sheet's frame (f / numNextFrame, wrapped) at the effect's point, facing its way.
void paintStandard(Effect_Skill& e, mGraphics& g);
// One fixed frame of the sheet at the effect's point, by the transform given.
void paintFixed(Effect_Skill& e, mGraphics& g, int frame, int trans);

}  // namespace monstermoves
