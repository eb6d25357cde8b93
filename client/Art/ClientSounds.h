// The client's sounds, made in code: a short tone of its own for every named clip, so the client is not
// silent without sound files. The roulette number announcements stay empty.
#pragma once

class AudioManager;

namespace art {
void AssignClientSounds(AudioManager& audio);
}
