/*
 * Binds both text domains to one directory; form texts then follow the program's domain.
 */
#include "app/ProgramText.h"

#include "platform/core/classes/FormTranslation.h"

void UseProgramCatalogs(const std::string& directory) {
    BindTextDomain(kProgramDomain, directory);
    BindTextDomain(kControlsDomain, directory);
    SetFormTextDomain(kProgramDomain);
}
