#pragma once

// Fills the slots the skill effects call up through: the test tab of the chat window.
// Through the skills descriptor, at start-up.
void fillSkillHooks();
