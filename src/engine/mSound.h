#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"

// Background music and sound effects over one clip table: effects are overlapping one-shots
// on one shared effect source, music loops on its own source, one piece at a time.
// Sound failures are silent: a missing clip plays nothing.
class mSound {
public:
    // The clip table: music pieces 0..l1-1, then the effects.
    static std::vector<std::shared_ptr<platform::AudioClip>> music;
    // Per clip position, the source that plays it: always the shared effect source.
    static std::vector<std::shared_ptr<platform::AudioSource>> player;
    // Number of music pieces; effect e is clip position l1 + e.
    static int l1;
    // The music source.
    static std::shared_ptr<platform::AudioSource> SoundBGLoop;
    // Music piece set on the music source, -1 for none.
    static std::atomic<int> idCurent;
    // Effects on, music on (restored from the record "MAIN_SOUND" at start-up).
    static std::atomic<bool> isSound;
    static std::atomic<bool> isMusic;
    // The volumes callers pass for effects and for music.
    static float volumeSound;
    static float volumeMusic;

    // Hand-off slot for calls from other threads: 0 idle, 1 being served, 2 load, 3 start, 4 stop.
    static std::atomic<int> status;
    static constexpr int INTERVAL = 5;   // ms between checks of a waiting call
    static constexpr int MAXTIME = 100;  // checks before a waiting call gives up

    // Builds the clip table once (musicID pieces, then sID effects); later calls do nothing.
    static void init(int musicID, int sID);
    // Plays effect id once, on top of what is sounding, when effects are on.
    static void playSound(int id, float volume);
    // Starts music piece type looped when music is on; the piece already set is not
    // restarted. loop is not read: music always loops.
    static void playMus(int type, float vl, bool loop);
    // Stops every effect that is sounding.
    static void stopSoundAll();
    // Stops the effects and the music; idCurent keeps its value.
    static void stopAll();
    // Main thread, once per fixed step: carries out a call another thread handed over.
    static void update();

private:
    // Each acts at once on the main thread; from another thread it is handed to the main
    // thread and the caller waits for it at most MAXTIME * INTERVAL ms.
    static void load(int pos, const std::string& file);
    static void start(int pos, float volume);
    static void stop(int pos);

    static void doLoad(int pos, const std::string& file);
    static void doStart(int pos, float volume);
    static void doStop(int pos);
    static void handOff(int kind, int pos, const std::string& file, float volume);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
