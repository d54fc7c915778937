// A small program that shows the terminal view at work: a progress bar that
// fills in place, a log line printed above it half-way, and a prompt whose
// confirm button (Enter, or --yes) ends the program.
#include <cstring>
#include <iostream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/terminal_view.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_package.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_text.h"

namespace velmor {
namespace {

// Advances the bar by one file per frame, then asks to finish.
class DemoDownload : public Component {
  public:
    // Run sets this right after AddComponent returns. Update uses it without a null check, so it
    // must be set before the first frame.
    std::shared_ptr<UiComponent> ui;

  protected:
    void Update() override {
        auto bar = ui->GetChildAs<UiProgressBar>("bar");
        // Once the bar is full, later frames stop here, so the label, the log line and the page
        // change are not repeated.
        if (bar->value() >= bar->max())
            return;
        bar->set_value(bar->value() + 1);
        int saved = static_cast<int>(bar->value());
        ui->GetChildAs<UiText>("label")->set_text("files saved: " + std::to_string(saved) +
                                                  " of 100");
        if (saved == 50)
            Log::Info("halfway: 50 of 100 files saved");
        // Relies on the package giving the bar a maximum of at least 100, because Update stops at
        // max().
        if (saved == 100)
            ui->GetController("steps")->set_selectedPage("done");
    }
};

int Run(const std::string& resources, bool autoConfirm) {
    Engine engine(ClockMode::Real);
    // Must come before AddPackage, which reads the package description from this directory.
    engine.app().resourcesPath = resources;
    engine.clock().set_targetFrameRate(30);
    UiPackage::AddPackage("Demo");

    auto object = SceneObject::Create("UIPanel");
    auto panel = object->AddComponent<UiPanel>();
    panel->packageName = "Demo";
    panel->componentName = "Main";
    panel->fitScreen = UiFitMode::FitHeightAndCentre;
    // Builds the tree that the next lines look into, so the package, the component name and the
    // fit mode are set before it.
    panel->CreateUI();
    panel->ui()
        ->GetChildAs<UiComponent>("prompt")
        ->GetChildAs<UiButton>("finish")
        ->AddClickListener([] { Application::Quit(0); });
    object->AddComponent<DemoDownload>()->ui = panel->ui();

    TerminalViewOptions options;
    options.autoConfirm = autoConfirm;
    TerminalView view(options);
    view.Attach(engine);
    auto status = engine.RunUntilQuit();
    view.Detach();
    // A run that ends without a status counts as success, exit code 0.
    return status.value_or(0);
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    std::string resources = VELMOR_UI_DEMO_RESOURCES;
    bool autoConfirm = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--yes") == 0) {
            // The flag only reaches the view's options; the prompt itself is the same either way.
            autoConfirm = true;
        } else if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            // Steps i past the directory so that it is not read as an option. A trailing
            // --resources with no directory after it fails the test above and ends in the usage
            // message with exit code 2.
            resources = argv[++i];
        } else {
            std::cerr << "usage: velmor_ui_demo [--yes] [--resources DIR]\n";
            return 2;
        }
    }
    try {
        return velmor::Run(resources, autoConfirm);
    } catch (const std::exception& e) {
        // Errors thrown while setting up or running, such as an unreadable package description,
        // give exit code 1, distinct from 2 for bad arguments.
        std::cerr << "velmor_ui_demo: " << e.what() << "\n";
        return 1;
    }
}
