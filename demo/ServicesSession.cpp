/*
 * Drives a client through a table of steps, each naming the selector the client is asked for. A
 * step's before function prepares the user's answer, the ask then runs the service, and the after
 * function looks at what is left on the screen. Log positions are noted ahead of each ask, so a
 * step prints only the alerts, file dialogs and colour picks that came with it. Failures are
 * gathered and do not stop the later steps.
 */
#include "ServicesSession.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"

namespace {

// Builds a file spec in one fixed volume and folder, so equal names give equal specs. The first
// byte of the name holds its length: "notes" is stored as 5 followed by its five letters. The name
// has to fit the spec's field.
FSSpec Spec(const std::string& name) {
  constexpr SInt16 kVolume = -100;
  constexpr SInt32 kFolder = 20;
  FSSpec spec{kVolume, kFolder, {}};
  spec.name[0] = static_cast<unsigned char>(name.size());
  std::memcpy(spec.name + 1, name.data(), name.size());
  return spec;
}

// Reverses Spec's layout: the length byte says how many of the following bytes belong to the name.
std::string NameOf(const FSSpec& spec) {
  return {reinterpret_cast<const char*>(spec.name + 1), spec.name[0]};
}

// What the user's folder holds, each described as the host offers it.
struct Candidate {
  sim::NavCandidate candidate;
  const char* about;
};

const std::vector<Candidate>& Candidates() {
  // Built on the first call and kept, so the reference handed out stays valid for later callers.
  static const std::vector<Candidate> candidates = {
      {{Spec("Photo.JPG"), false, FourCC("JPEG")}, "a 'JPEG' file"},
      {{Spec("a.txt"), false, FourCC("TEXT")}, "a 'TEXT' file"},
      {{Spec("archive.tar.gz"), false, FourCC("Gzip")}, "a 'Gzip' file"},
      {{Spec("notes"), false, FourCC("ttro")}, "a 'ttro' file"},
      {{Spec("folder"), true}, "a folder"},
      {{Spec("alias"), false, 0, FourCC("fsrf")}, "an item that is no FSSpec"},
  };
  return candidates;
}

void OfferFiles(const char* chosen) {
  std::vector<sim::NavCandidate> offered;
  std::printf("  host: the open-file dialog will offer");
  for (const Candidate& c : Candidates()) {
    // offered is still empty at the first candidate, so commas start with the second.
    std::printf("%s \"%s\" (%s)", offered.empty() ? "" : ",", NameOf(c.candidate.spec).c_str(),
                c.about);
    offered.push_back(c.candidate);
  }
  std::printf("\n  host: will choose \"%s\"\n", chosen);
  // Spec gives the chosen name the same volume and folder as the candidates, so it matches one of
  // them as long as the spelling does.
  sim::AnswerNav(
      {.outcome = sim::NavOutcome::kChoose, .chosen = Spec(chosen), .candidates = offered});
}

void AnswerAlertWith(DialogItemIndex item, const char* button) {
  std::printf("  host: will answer the next alert with item %d (%s)\n", static_cast<int>(item),
              button);
  sim::AnswerAlert(item);
}

const char* KindName(AlertType kind) {
  switch (kind) {
    case kAlertStopAlert:
      return "stop";
    case kAlertNoteAlert:
      return "note";
    case kAlertCautionAlert:
      return "caution";
    default:
      return "plain";
  }
}

void PrintColor(const RGBColor& color) {
  std::printf("{0x%04X, 0x%04X, 0x%04X}", color.red, color.green, color.blue);
}

// Where each of the platform's logs stood; printing them prints what they logged since.
struct LogMarks {
  // The marks are taken when the object is made, so it has to be made before the step is asked
  // for.
  std::size_t alerts = sim::Alerts().size();
  std::size_t files = sim::NavRequests().size();
  std::size_t colours = sim::ColorPicks().size();

  void PrintSince() const {
    const auto& alerts = sim::Alerts();
    // this-> picks the mark, because the local reference to the log hides the member of the same
    // name.
    for (std::size_t i = this->alerts; i < alerts.size(); ++i) {
      const sim::AlertRecord& alert = alerts[i];
      std::printf(
          "  host: the %s alert said \"%s\", buttons: default \"%s\", cancel \"%s\", other "
          "\"%s\"; answered with item %d\n",
          KindName(alert.kind), alert.message.c_str(), alert.defaultButton.text.c_str(),
          alert.cancelButton.text.c_str(), alert.otherButton.text.c_str(),
          static_cast<int>(alert.itemHit));
    }
    const auto& files = sim::NavRequests();
    for (std::size_t i = this->files; i < files.size(); ++i) {
      std::printf("  host: the file dialog showed");
      const char* separator = "";
      for (const std::string& name : files[i].shown) {
        std::printf("%s \"%s\"", separator, name.c_str());
        separator = ",";
      }
      std::printf("; its result %d\n", files[i].result);
    }
    const auto& colours = sim::ColorPicks();
    for (std::size_t i = this->colours; i < colours.size(); ++i) {
      const sim::ColorPick& pick = colours[i];
      std::printf("  host: the colour picker at (%d, %d) with the prompt \"%s\" was given ",
                  pick.where.v, pick.where.h, pick.prompt.c_str());
      PrintColor(pick.given);
      std::printf("; %s floating window was visible\n", pick.floatingWindowVisible ? "a" : "no");
    }
  }
};

// The front window as the user sees it.
void PrintFrontWindow() {
  // The list's first entry is taken as the frontmost window.
  const std::vector<sim::WindowInfo> windows = sim::Windows();
  if (windows.empty()) {
    std::printf("  host: no window is open\n");
    return;
  }
  const sim::WindowInfo& front = windows.front();
  std::printf("  host: the front window \"%s\" is %s, its content %d x %d\n", front.title.c_str(),
              front.visible ? "visible" : "hidden", front.content.right - front.content.left,
              front.content.bottom - front.content.top);
}

// Any click on the about box closes it: the user clicks near its top-left corner.
void ClickAboutBox(WindowRef window) {
  Rect content{};
  GetWindowBounds(window, kWindowContentRgn, &content);
  // Four units in from the corner: content with its top at 100 and left at 50 is clicked at v 104,
  // h 54.
  const Point where{static_cast<SInt16>(content.top + 4), static_cast<SInt16>(content.left + 4)};
  std::printf("  host: clicks in the about box\n");
  sim::Input().After(kUserPause).Click(where);
}

struct Step {
  const char* what;
  const char* selector;
  std::function<void(Pictures&)> before;  // scripts the user's answer
  std::function<void(Pictures&)> after;   // looks at the screen
};

}  // namespace

bool RunServicesSession(const char* dialogManagerPath, const char* clientPath) {
  ClientHost modules(dialogManagerPath, {{clientPath, {"Prefs", "Prefs.plugin"}}});
  const KXErr started = modules.Start();
  std::printf("services of the C client through the basic and window suites (start-up: %d)\n",
              started);

  // Fills the slot of a step that needs no before or after: the loop calls both for every step,
  // and calling an empty std::function would throw.
  const auto nothing = [](Pictures&) {};
  const Step steps[] = {
      {"a warning alert", "Warning Alert", [](Pictures&) { AnswerAlertWith(1, "its only button"); },
       nothing},
      {"a yes/no alert with the client's own button texts, answered No", "Yes No Alert",
       [](Pictures&) { AnswerAlertWith(2, "the second button, No"); }, nothing},
      {"an open-file dialog for 'TEXT' files and the extensions .jpg and .gz", "Open File",
       [](Pictures&) { OfferFiles("Photo.JPG"); }, nothing},
      {"the colour picker", "Choose Colour",
       [](Pictures&) {
         const RGBColor chosen{0xFFFF, 0x8000, 0x0000};
         std::printf("  host: will accept the colour ");
         PrintColor(chosen);
         std::printf("\n");
         sim::AnswerColor(true, chosen);
       },
       nothing},
      {"an about box of centred text on two lines", "About Text",
       [](Pictures& pictures) {
         // No box exists yet when the step is scripted, so the front window is looked up inside
         // the queued call, first for the picture and then for the click that closes it.
         sim::Input().After(kUserPause).Call([&pictures] {
           PrintFrontWindow();
           pictures.Take(FrontWindow(), "about-text.png");
           ClickAboutBox(FrontWindow());
         });
       },
       nothing},
      {"a document window made through the window suite and shown", "Show Window", nothing,
       [](Pictures& pictures) {
         // This window is still open once the ask has returned, so it can be pictured here; the
         // next step disposes of it.
         PrintFrontWindow();
         pictures.Take(FrontWindow(), "services-window.png");
       }},
      {"the window disposed of", "Dispose Window", nothing, [](Pictures&) { PrintFrontWindow(); }},
  };
  Pictures pictures;
  bool ok = started == 0;
  for (const Step& step : steps) {
    std::printf("\nstep: %s\n", step.what);
    const LogMarks marks;
    step.before(pictures);
    // Ask is evaluated first, so a step runs even after an earlier one failed.
    ok = modules.Ask(step.selector) && ok;
    marks.PrintSince();
    step.after(pictures);
  }
  // This is the length of the whole misuse log; no mark is taken at the start of the session.
  const std::size_t misuses = sim::Misuses().size();
  std::printf("  host: platform misuses: %zu\n", misuses);
  // Finish stands first so that it is called whatever the steps gave.
  return modules.Finish() && ok && pictures.written && misuses == 0;
}
