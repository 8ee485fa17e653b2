#pragma once
// The runner's report on the image passes: the first camera whose image passes draw through a
// material logs its pass list once ("image passes of camera '<name>': <shader> pass <n>
// <w>x<h> -> <w>x<h>, ..."), and a frame
// whose render step leaves temporary render textures borrowed logs a warning (once), since a
// pass must give back every temporary it takes. Main thread.
namespace engine {
class Engine;
}

namespace RenderPassReport {

void Install(engine::Engine& engine);

}  // namespace RenderPassReport
