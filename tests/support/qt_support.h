#pragma once
// What the Qt tests share: one QApplication for the whole test program, on
// the offscreen platform unless another is set.

namespace lormika::test {

// Registers a gtest environment that owns the QApplication. Call once, at
// namespace scope: `const bool qt = useQtApplication("name");`.
bool useQtApplication(const char* programName);

}  // namespace lormika::test
