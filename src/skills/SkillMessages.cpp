/*
 * Routes template kind 97 to the pose sequence reader.
 */
#include "skills/SkillMessages.h"

#include "skills/Plash.h"

void SkillMessages::registerDataKinds(DataKinds& k) { k.routeTemplate(97, "readDataPlash", &Plash::readDataPlash); }
