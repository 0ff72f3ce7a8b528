#pragma once
// The toolkit's fades between a control's looks, switched off while a long operation keeps the
// windows disabled. GTK fades every control of a window from its normal look to its disabled
// look, and back again afterwards, repainting the whole window at every step of a fifth of a
// second: a search of a second spends a good part of it on those repaints. While a pause lives,
// looks change at once; the person's own setting comes back once the windows have painted
// their last change.

namespace veltrane {

class AnimationPause {
 public:
  /// Switches the fades off (pauses may overlap: the first one switches them off).
  AnimationPause();
  /// Lets the last pause go: the fades come back as the person had them, after the main window
  /// next paints (its controls take their new looks at once).
  ~AnimationPause();
  AnimationPause(const AnimationPause&) = delete;
  AnimationPause& operator=(const AnimationPause&) = delete;

  /// Whether the toolkit fades looks now.
  static bool FadesLooks();
};

}  // namespace veltrane
