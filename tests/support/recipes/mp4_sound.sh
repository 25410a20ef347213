# MOV clips with each sound codec the MP4/MOV repair meets besides AAC, H.264 pictures,
# 320x240 at 25 fps, two seconds, the index at the end (ffmpeg's default).
_snd_mov() { ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc "$1" 2)" -c:v libx264 -preset veryfast -g 25 \
  -pix_fmt yuv420p "${@:2}" "${bitexact[@]}" -f mov "$out"; }
# 96 kHz does not fit the old sound description: ffmpeg writes "lpcm", as phones do.
recipe_snd_lpcm_mov() { _snd_mov 96000 -c:a pcm_s16le; }
recipe_snd_ima4_mov() { _snd_mov 48000 -c:a adpcm_ima_qt; }
recipe_snd_ima4_stereo_mov() { _snd_mov 44100 -c:a adpcm_ima_qt -ac 2; }
recipe_snd_mp3_mov() { _snd_mov 48000 -c:a libmp3lame; }
recipe_snd_ac3_mov() { _snd_mov 48000 -c:a ac3; }
# The same sound in MP4: MP3 as "mp4a" whose decoder config names MPEG-1 audio (0x6B), AC-3 as "ac-3".
_snd_mp4() { ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" -c:v libx264 -preset veryfast -g 25 \
  -pix_fmt yuv420p "$@" "${bitexact[@]}" -f mp4 "$out"; }
recipe_snd_mp3_mp4() { _snd_mp4 -c:a libmp3lame -ac 2; }
recipe_snd_ac3_mp4() { _snd_mp4 -c:a ac3 -ac 2; }
# A video that is neither H.264 nor HEVC.
recipe_snd_cinepak_mov() { ff -f lavfi -i "$(vsrc 320x240 25 1)" -c:v cinepak "${bitexact[@]}" -f mov "$out"; }
# One key picture of 45 KB and 22 pictures that refer to it, its index in front (faststart).
recipe_snd_one_key_mp4() { ff -f lavfi -i "$(vsrc 1280x720 25 0.92)" -f lavfi -i "$(asrc 48000 0.92)" -c:v libx264 \
  -preset veryfast -g 1000 -crf 10 -pix_fmt yuv420p -c:a aac "${bitexact[@]}" -movflags +faststart -f mp4 "$out"; }
# HEVC whose every access unit begins with a prefix SEI (buffering period, picture timing).
recipe_snd_hevc_sei_mov() { ff -f lavfi -i "$(vsrc 320x240 30 2)" -f lavfi -i "$(asrc 44100 2)" -c:v libx265 -preset ultrafast \
  -x265-params log-level=error:pools=1:frame-threads=1:hrd=1:vbv-maxrate=2000:vbv-bufsize=2000:keyint=30 -tag:v hvc1 \
  -pix_fmt yuv420p -c:a aac "${bitexact[@]}" -f mov "$out"; }
