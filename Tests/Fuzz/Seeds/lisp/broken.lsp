(defun f (x) (+ x 1)
(setq a "незакрыто
)) ) (
