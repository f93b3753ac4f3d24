// Keeps the library non-empty until the windows exist.
namespace kl::ui {
int PlatzhalterVersion() { return 1; }
}  // namespace kl::ui
