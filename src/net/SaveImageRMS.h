#pragma once

// The queue of downloaded pictures waiting to be stored as records.
class SaveImageRMS {};
