# The clips of the sound-keeping table (SoundKept): 4 s of 160x120 pictures and a 48 kHz
# tone, one clip a container and sound coding, named "sound-<video>-<sound>[-<packet>].<suffix>".
# The suffix tells ffmpeg the container; a transport stream's "-192" gives it the camera's
# 192-byte packets, "-188" the plain ones.
_sound_clip() {
  local video=$1 sound=$2 ts=${3:-}
  local args=()
  [ -n "$ts" ] && args=(-f mpegts -mpegts_m2ts_mode "$([ "$ts" = 192 ] && echo 1 || echo 0)")
  ff -f lavfi -i "testsrc=s=160x120:r=25:d=4" -f lavfi -i "sine=d=4:r=48000" \
     -c:v "$video" -g 25 -b:v 300k -c:a "$sound" "${args[@]}" "$out"
}
recipe_sound_h264_aac_192_mts()  { _sound_clip libx264 aac 192; }
recipe_sound_h264_aac_188_mts()  { _sound_clip libx264 aac 188; }
recipe_sound_h264_ac3_192_mts()  { _sound_clip libx264 ac3 192; }
recipe_sound_h264_mp2_188_mts()  { _sound_clip libx264 mp2 188; }
recipe_sound_h264_mp2_192_mts()  { _sound_clip libx264 mp2 192; }
recipe_sound_h264_lpcm_192_mts() { _sound_clip libx264 pcm_bluray 192; }
recipe_sound_h264_aac_avi()      { _sound_clip libx264 aac; }
recipe_sound_h264_mp3_avi()      { _sound_clip libx264 libmp3lame; }
recipe_sound_h264_ac3_avi()      { _sound_clip libx264 ac3; }
recipe_sound_h264_aac_flv()      { _sound_clip libx264 aac; }
recipe_sound_h264_mp3_flv()      { _sound_clip libx264 libmp3lame; }
recipe_sound_h264_aac_asf()      { _sound_clip libx264 aac; }
recipe_sound_wmv2_wmav2_asf()    { _sound_clip wmv2 wmav2; }
recipe_sound_h264_aac_mkv()      { _sound_clip libx264 aac; }
recipe_sound_h264_ac3_mkv()      { _sound_clip libx264 ac3; }
recipe_sound_mpeg2_mp2_mpg()     { _sound_clip mpeg2video mp2; }
recipe_sound_mpeg2_ac3_mpg()     { _sound_clip mpeg2video ac3; }
