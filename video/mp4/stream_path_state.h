#pragma once
// Working state of the H.264/HEVC stream paths for the file in work: where the walks of
// the sample stand and what they learned. Owned by the repair thread (`stream`); the
// chain head resets it per file.
#include "video/mp4/picture_order.h"
#include "video/mp4/sound_frames.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>


struct StreamPathState {
    bool inVideoTrack = false;    // the moov scan is inside a track whose media header is "vmhd"
    bool inSoundTrack = false;    // ... whose media header is "smhd"
    // The sample's audio cannot be framed as ADTS (rate outside the 13 AAC rates or more
    // than 7 channels): the file was muxed without its sound.
    bool audioDropped = false;
    // The sample's sound is IMA4, MPEG audio or AC-3: the cut frames it by that codec, and
    // the container carries it with the sample's own sound description ('stsd' box, its
    // first entry). AAC (the codec left at Aac) is framed by its syntax and described anew.
    soundframes::Format soundFormat;
    std::vector<uint8_t> soundDescription;

    // --- What the sample's own frames show, for recognising units and frames in the
    // damaged data.
    // The bytes of each unit's length prefix (1, 2 or 4), as the sample's avcC/hvcC says.
    int unitLengthSize = 4;
    std::array<bool, 64> unitTypes{};  // NAL unit types met in the sample's video samples
    std::array<bool, 64> firstUnitTypes{};  // ... as the first unit of a sample (where a chunk can begin)
    std::bitset<256> pictureParameterSetIds;  // ids of the picture parameter sets the sample carries
    uint32_t largestUnit = 0;          // bytes, without the length prefix
    std::vector<uint32_t> audioFrameKeys;  // sorted: how the sample's sound frames begin (AacFrameStart::key)
    uint32_t smallestAudioFrame = 0;   // 0: no sound frame seen
    uint32_t largestAudioFrame = 0;
    uint32_t shortAudioFrame = 0;      // a tenth of the sample's sound frames are shorter
    std::vector<uint32_t> otherTrackStarts;  // sorted: first four bytes of the samples of its other tracks
    // Where the sample's edit list starts its sound, in sound samples: the encoder's delay
    // (1024 for most AAC encoders), which the decoder drops from the first frames.
    uint32_t soundEncoderDelay = 0;
    // How long the sample's sound edit list keeps the sound silent before it starts (its
    // empty edits ahead of the first that shows sound), in the sample's movie time scale
    // (soundLeadTimescale): a camera whose sound starts after its pictures.
    uint64_t soundLead = 0;
    uint32_t soundLeadTimescale = 0;
    uint64_t sampleSoundFrames = 0;  // sound frames the sample's tables list
    // The video track's own time scale and duration (its media header): the frame rate
    // of the mux. The movie header's duration also covers a longer sound track.
    uint32_t videoTimescale = 0;
    uint64_t videoDuration = 0;
    uint32_t videoSampleDelta = 0;  // the length of most of its pictures (its stts), in that scale; 0: none
    // The length of each of its pictures, in that scale, where they vary (a writer that
    // records each picture as long as it waited for it); empty where they do not, or where
    // the table is too long to hold here.
    std::vector<uint32_t> videoPictureLengths;
    // Where the sample's video edit list starts its pictures, in the video time scale: how
    // far the encoder's pictures are decoded ahead of being shown. -1: no edit list.
    int64_t videoEditStart = -1;
    // The sample's video track matrix (its 'tkhd' display matrix, 36 bytes): how a player
    // turns the pictures, as a phone held upright records them. Empty: none read.
    std::vector<uint8_t> videoMatrix;
    // The sample's video 'stsd' box, as it stands: the codec description of the raw video
    // file's own moov. Empty when the sample had none to give; the raw file is then a
    // start-code stream.
    std::vector<uint8_t> videoSampleDescription;
    int64_t videoPayloadStart = -1;  // where the raw video file's mdat payload begins; -1: no container
    AvcOrderRules orderRules;        // how the container reads picture order from slice headers
    HevcOrderRules hevcOrderRules;   // ... for HEVC
    bool soundInVideoFile = false;   // the container carries the sound track too: no mux needed
    // The sample's time-to-sample table gave no length of its pictures: the output's pace
    // comes from a duration or a default, a guess the user is told of.
    bool timingGuessed = false;

    // --- What the cut of the damaged data found, for the log and the tests.
    uint64_t unitsWritten = 0;
    uint64_t unitsBeforeKeyframe = 0;  // pictures that could not be decoded: no key picture before them (not slices)
    uint64_t audioFramesWritten = 0;
    uint64_t audioBytesDropped = 0;    // sound that could not be cut into frames
    uint64_t videoBytesDropped = 0;    // pictures that could not be placed: before the first key picture, cut by the end
    // ... and as pictures and sound frames the damaged file held whole: at least as many as
    // surely went. The piece of one a cut file ends in is none: the file never held it whole.
    uint64_t videoPicturesDropped = 0;
    uint64_t audioFramesDropped = 0;
    // ... counted, past the end of a cut, at the least the bytes its box names held.
    bool cutAmountUnknown = false;
    // The cut ran to its end and its streams make the output (or, without a sample, the
    // damaged file's own index was measured against its media data for the remux), so the
    // counts above tell what the repaired file lacks; a frame scanner that takes over clears it.
    bool cutFinished = false;
    // Without a sample: the pictures and sound frames of the damaged file's index that the
    // remux keeps, those before the first one the end of a cut file goes through; -1: all.
    int64_t remuxPictures = -1;
    int64_t remuxSoundFrames = -1;
    // ... and the runs [first, end) of pictures (numbers from 0) it leaves out as they
    // cannot decode: the damage zeroed part of them or of a picture they refer to.
    std::vector<std::pair<int64_t, int64_t>> remuxDroppedPictures;
    // ... and the sound frames it leaves out as the damage broke them.
    std::vector<std::pair<int64_t, int64_t>> remuxDroppedSoundFrames;
    // No picture of the index decodes (the damage hit the only key picture) while sound
    // frames survive: the remux keeps the sound alone, the pictures counted as left out.
    bool remuxSoundOnly = false;
    // The video's codec as its sample entry names it, when it is one the stream paths do
    // not cut (neither H.264 nor HEVC): the file is refused for it.
    QString unsupportedCodec;
    // Where the damaged file holds the samples of its other picture tracks (a 360° camera's
    // second lens), as its surviving index or its own original names them: [from, to),
    // sorted and joined. Units of the same codec and settings as the first track's, which
    // the cut would join into its stream.
    std::vector<std::pair<int64_t, int64_t>> otherPictureSpans;
};
