#include "ClientInfo.h"

namespace ketro {

bool EditClientInfo(QWidget*, ClientInfo&, bool&) { return false; }
bool EditClientInfo(QWidget* parent, Plan& plan) {
    return EditClientInfo(parent, plan.client, plan.clientInfoChanged);
}
void ApplyClientFields(const std::array<std::string, 7>&, ClientInfo&, bool&) {}
TDlgClientInfo::TDlgClientInfo(QWidget* parent) : QDialog(parent) {}
void TDlgClientInfo::Load(const ClientInfo&) {}
std::array<std::string, 7> TDlgClientInfo::Fields() const { return {}; }

}  // namespace ketro
