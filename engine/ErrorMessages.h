// Every message the engine's error box shows, as it reads on screen.
#pragma once

inline constexpr const char* errorBoxTitle = "エラー発生";

inline constexpr const char* msgNoDisplay = "DirectDrawが使用できません";
inline constexpr const char* msgNoFullScreen = "フルスクリーン化できません";
inline constexpr const char* msgNoDisplayMode = "解像度が変更できません";
inline constexpr const char* msgNoPrimary = "表画面が生成できません";
inline constexpr const char* msgNoBackBuffer = "裏画面が生成できません";
inline constexpr const char* msgNoClipper = "クリップが生成できません";
inline constexpr const char* msgNoClipperWindow = "クリップにウィンドウハンドルを設定できません";
inline constexpr const char* msgNoPrimaryClip = "表画面をクリップできません";
inline constexpr const char* msgNoBufferSprite = "Bufferスプライトが生成できません";
inline constexpr const char* msgNoScreenSprite = "Screenスプライトが生成できません";
inline constexpr const char* msgNoFontSprite = "Fontスプライトが生成できません";
inline constexpr const char* msgNoFontBufferSprite = "Fontバッファスプライトが生成できません";
inline constexpr const char* msgNoPixelFormat = "ピクセル情報が取得できません";
inline constexpr const char* msgNameTooLong = "ファイル名またはリソース名が長すぎます";
inline constexpr const char* msgTooManyObjects = "オブジェクト数が多過ぎます";
inline constexpr const char* msgBadBitmap = "BMPファイルを読み込めません";
inline constexpr const char* msgTooManyMixes = "ミックス数が多過ぎます";
inline constexpr const char* msgNoWave = "WAVEリソースが見つかりません";
inline constexpr const char* msgNoSoundBuffer = "サウンドバッファが生成できません";
inline constexpr const char* msgNoFont = "フォントがありません（fonts-ipafont-gothic か fonts-ipafont-mincho を入れてください）";
