#pragma once

namespace engine {

class StepTable;

// The harness step `screenshot` (`file`: a plain file name in the data folder): asks the
// renderer for the next frame and waits for the file. Fails without a renderer that can draw,
// without a data folder, or for a name that is not a plain file name.
void RegisterScreenshotStep(StepTable& steps);

}  // namespace engine
