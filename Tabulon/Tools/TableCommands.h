// Tables drawn from what the drawing holds: the sheet list of a drawing set and the room schedule.
#pragma once

namespace tabulon {

// "Ведомость чертежей основного комплекта" or "Содержание листов альбома (изделия)", from the title blocks of the
// drawings the user gathers. Captions and widths come from "tod.ini" and "tod-izd.ini" when they exist.
void tod_qn();
// "Экспликация помещений" from the room blocks "qnArea".
void sarea_qn();

}  // namespace tabulon
