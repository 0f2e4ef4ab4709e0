/*
 * Forwards both command numbers unchanged to the shared reader, through a listener built on first
 * use.
 */
#include "ui/ReaderListener.h"

#include "net/ReadMessenge.h"

ReaderListener& ReaderListener::gI() {
    static ReaderListener listener;
    return listener;
}

void ReaderListener::commandPointer(int index, int subIndex) { ReadMessenge::gI().commandPointer(index, subIndex); }
