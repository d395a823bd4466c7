// Velorin: one window hosting the page store's front end.
#include "page_store/embedded.hpp"
#include "shell/run.hpp"

int main() {
    return velorin::shell::run(velorin::page_store::embedded_store());
}
