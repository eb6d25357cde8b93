// The named sounds of every screen and game: one row per clip field and the operation that plays it.
// AudioManager turns this list into its clip fields and operations; the art code gives each clip a sound.
#pragma once

// X(operation, clipField)
#define AUDIO_MANAGER_CLIPS(X)                                          \
    X(Play_GameSelectionSound, gameSelectionSound)                      \
    X(Play_WelcomeSound, welcomeSound)                                  \
    X(FunGreen_PlayButtonClick, fung_buttonClick)                       \
    X(FunGreen_PlayChipSelection, fung_chipSelection)                   \
    X(FunGreen_PlayChipPlace, fung_chipPlacing)                         \
    X(FunGreen_PlayChipRemove, fung_chipRemoving)                       \
    X(FunGreen_PlayTake, fung_takeSound)                                \
    X(FunGreen_PlayWheelRotation, fung_wheelRotation)                   \
    X(FunGreen_PlayLoseSound, fung_gameLose)                            \
    X(FunGreen_PlayWonSound, fung_gameWin)                              \
    X(PlayHeartBeatSound, heartBeat)                                    \
    X(DizirAviro_PlayWheelEnd, dizirAviroWheelEnd)                      \
    X(DizirAviro_PlayTakeSound, DizirAviroTakeSound)                    \
    X(PlayTicSound, ticSound)                                           \
    X(Yellowfun_PlayWheelRotationSound, yellowfun_wheelRotation)        \
    X(Yellowfun_PlayWheelRotationEndSound, yellowfun_wheelEnd)          \
    X(Yellowfun_PlayWinSound, yellowfun_winsoundn)                      \
    X(Yellowfun_PlayLoseSound, yellowfun_loseSound)                     \
    X(Yellowfun_PlayExitSound, yellowfun_exitSound)                     \
    X(ZeduruzedarEu_PlayWheelSound, funrltEu_wheelRotation)             \
    X(ZeduruzedarEu_PlayWheelEndSound, funrltEu_wheelEnd)               \
    X(ZeduruzedarEu_PlayTableZoomSound, tableZoomSound)                 \
    X(Zeduruzedar_PlayWinSound, funrltWinSound)                         \
    X(Zeduruzedar_PlayLoseSound, funrltLoseSound)                       \
    X(D2UZir_PlayWheelRotation, d2uZirWheelSound)                       \
    X(D2UZir_PlayWheelEndSound, d2uZirWheelEndSound)                    \
    X(D2UZir_PlayWinSound, d2uZirWinSound)                              \
    X(D2UZir_PlayButtonClickSound, d2uZirButtonClick)                   \
    X(D2UZir_PlayChipSelectionSound, d2uZirChipSelection)               \
    X(D2UZir_PlayChipPlacingSound, d2uZirChipPlace)                     \
    X(D2UZir_PlayChipRemovalSound, d2uZirChipRemove)                    \
    X(TplFun_PlayWheelSound, tplFunWheelSound)                          \
    X(TplFun_PlayWheelEndSound, tplFunWheelEndSound)                    \
    X(TplFun_PlayChipSelectionSound, tplFunChipSelection)               \
    X(Roulette_PlayCommonWheelSound, roulette_commonWheelRotationSound) \
    X(BrownSpinRlt_PlayWheelSound, brownRltWheelSound)                  \
    X(BrownSpinRlt_PlayWheelEndSound, brownRltWheelEndSound)            \
    X(Play_RoulettePlaceYourBetSound, placeYourBetSound)                \
    X(Play_RouletteYouWinSound, rltyouwinSound)                         \
    X(Play_RouletteNoMoreBetSound, nomoreBetSound)                      \
    X(Play_RouletteLastChanceSound, lastChanceSound)                    \
    X(Play_ABHouseCardSound, houseCardSound)                            \
    X(Play_ABAndarSound, andarSound)                                    \
    X(Play_ABBaharSound, baharSound)                                    \
    X(Play_DCWheelSound, wheelSound)                                    \
    X(Play_DCWheelEndSound, wheelEndSound)                              \
    X(Play_DCWinSound, winSound)

// Clips with no operation of their own (played through Play_RouletteColour).
#define AUDIO_MANAGER_COLOUR_CLIPS(X) X(greenSound) X(redSound) X(blackSound)
