#include "PledgeDialog.h"

#include "Prompts.h"

namespace ketro {

std::int32_t AskPledgeAmount(QWidget*, Prompts&, std::int32_t amount) { return amount; }

}  // namespace ketro
