#pragma once
// Rebuild of a damaged AVCHD transport stream (".MTS", 192-byte packets: a 4-byte
// arrival-time header in front of each 188-byte transport packet), or of a plain one of
// 188-byte packets, as the spacing of its sync bytes shows.
//
// The file's own PAT and PMT, wherever a whole copy survives, say which PIDs carry its
// pictures and every sound track. A file whose PAT and PCR packets still sit where a
// camera writes them is copied packet by packet. Any other file gets those tables (the
// fixed AVCHD ones, PAT, PMT, SIT and PCR, when none survives) followed by every video and
// audio packet found, with the tables inserted again at regular intervals so a player can
// pick the stream up anywhere.
#include <cstdint>

class QVideoRepairThread;

// Writes workFolder/fileName from the open damaged file. Returns true, and sets
// mtsRebuilt, when the output holds at least one media packet and was written whole;
// a run ended by a stop request or that found no media packet returns false.
bool RebuildMts(QVideoRepairThread& thread);

// What a packet's first transport bytes (at its sync byte) say about it.
enum class MtsPacketKind { Other, Table, Media, MediaStart };
MtsPacketKind classifyMtsPacket(const uint8_t* header);
