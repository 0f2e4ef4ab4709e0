#pragma once

// Fills the slots of the layers under the toolkit that the toolkit itself implements: the
// network's dialogs, notices and market selection, the reconnect dialog's retry, the
// engine's picture requests and clean-up, and the unit words of durations. The shell calls it
// at start-up, before the descriptors fill theirs.
void fillToolkitHooks();
