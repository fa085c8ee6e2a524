// The help file's layout: where each topic starts and how a topic line is stored.
// Shared by the help viewer and by the build tool that writes ZEL.HLP.
#pragma once

#include <array>
#include <cstdint>

namespace zel {

// Byte offsets of the topics in the help file; the file has no directory of its own.
inline constexpr std::uint32_t kHelpLog = 0;
inline constexpr std::uint32_t kHelpFileSelection = 21875;
inline constexpr std::uint32_t kHelpFileType = 35332;
inline constexpr std::uint32_t kHelpBuildTruthTable = 46029;
inline constexpr std::uint32_t kHelpChooseConfigurations = 68111;
inline constexpr std::uint32_t kHelpStepwiseChart = 79843;
inline constexpr std::uint32_t kHelpMinimizeByHand = 98130;
inline constexpr std::uint32_t kHelpFunctionViewer = 109448;
inline constexpr std::uint32_t kHelpTruthTableEditor = 120145;
inline constexpr std::uint32_t kHelpDataMatrixEditor = 131463;
inline constexpr std::uint32_t kHelpHypothesisEditor = 142781;
inline constexpr std::uint32_t kHelpFunctionMap = 154099;

inline constexpr std::array<std::uint32_t, 12> kHelpTopicOffsets = {
    kHelpLog,
    kHelpFileSelection,
    kHelpFileType,
    kHelpBuildTruthTable,
    kHelpChooseConfigurations,
    kHelpStepwiseChart,
    kHelpMinimizeByHand,
    kHelpFunctionViewer,
    kHelpTruthTableEditor,
    kHelpDataMatrixEditor,
    kHelpHypothesisEditor,
    kHelpFunctionMap,
};

// A topic is a 16-bit little-endian line count followed by the lines; each line is a
// length byte and 68 bytes of which the first `length` are the text.
inline constexpr int kHelpLineTextMax = 68;
inline constexpr int kHelpLineBytes = 1 + kHelpLineTextMax;

}  // namespace zel
