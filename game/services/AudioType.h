// Which of the two players a sound player is.
#pragma once

enum class AudioType { BGM = 0, SFX = 1 };
