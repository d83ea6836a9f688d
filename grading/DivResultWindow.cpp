/*
 * Tells the shared result window which component of a row works out quotients.
 */
#include "grading/DivResultWindow.h"

#include "grading/DivResultItem.h"
#include "platform/GameObject.h"

ResultItem* DivResultWindow::ItemOf(platform::GameObject& row) const {
    return row.GetComponent<DivResultItem>();
}
